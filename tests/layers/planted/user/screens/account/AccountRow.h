#pragma once

class AccountRow {};

#pragma once

class Database {};

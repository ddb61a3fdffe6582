#pragma once

class Loose {};

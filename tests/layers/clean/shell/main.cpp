#include "shell/Start.h"

int main() { return 0; }

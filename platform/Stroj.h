#pragma once

#include <string>

// The machine a run is on, for the side files of experiments merged from many nodes.

// The host's name, or "" when the system does not tell it.
std::string NazevPocitace();
// The processor's model as the system names it (the first "model name" of /proc/cpuinfo), else
// the machine's architecture, or "" when neither is known.
std::string ModelProcesoru();

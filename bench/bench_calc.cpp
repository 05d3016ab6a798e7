// Speed of the calculation chain and of the number forms.
#include <benchmark/benchmark.h>

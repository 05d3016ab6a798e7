// tarnelo-cli: replays a design file as a person sets it in the window and writes the results.
#include <iostream>
int main() { return 0; }

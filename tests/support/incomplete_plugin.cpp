// A library with only two of the five exports.

#include "frame/contract.h"

void assignID(int /*id*/) {}

bool init() {
    return true;
}

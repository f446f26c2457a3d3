// All but the head, drawn around the centre of the body in the current colour.
#pragma once

namespace plugin {

void drawTrunk();
void drawLegs();
void drawTail();

} // namespace plugin

/*
 * The camera update accepts a time step and changes nothing.
 */
#include "platform/CameraBrain.h"

void CameraBrain::Update(float) {}

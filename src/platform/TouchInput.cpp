/*
 * Event delivery has an empty body, so calling it changes nothing.
 */
#include "platform/TouchInput.h"

void TouchInput::DeliverEvents() {}

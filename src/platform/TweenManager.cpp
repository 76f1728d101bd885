/*
 * The tween update accepts a time step and changes nothing.
 */
#include "platform/TweenManager.h"

void TweenManager::Update(float) {}

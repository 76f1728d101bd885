/*
 * Starts two fetches as coroutines, so neither waits for the other's answer.
 */
#include "core/GameStartCtrl.h"

#include "core/HttpCtrl.h"

void GameStartCtrl::Awake() {
    StartCoroutine(HttpCtrl::DoGetJson());
    StartCoroutine(HttpCtrl::DoGetCityInfo());
}

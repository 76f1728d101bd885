/*
 * Post fills a queue from any thread, and Deliver empties it on the frame thread, finding each
 * report's handler by object and then by method. The mutex covers the queue alone, so the receiver
 * map and the observer must stay on the frame thread.
 */
#include "platform/services/NativeCallbacks.h"

#include <exception>

#include "platform/base/Log.h"

void NativeCallbacks::Register(const std::string& objectName, const std::string& methodName,
                               Handler handler) {
    _receivers[objectName][methodName] = std::move(handler);
}

void NativeCallbacks::Post(std::string objectName, std::string methodName, std::string arg) {
    std::lock_guard lock(_queueMutex);
    _queue.push_back({std::move(objectName), std::move(methodName), std::move(arg)});
}

size_t NativeCallbacks::pending() const {
    std::lock_guard lock(_queueMutex);
    return _queue.size();
}

void NativeCallbacks::Deliver(Log& log) {
    std::vector<Report> batch;
    {
        std::lock_guard lock(_queueMutex);
        // The swap empties the queue in one step and lets the lock go before handlers run. A
        // handler may therefore call Post, which would otherwise lock the same mutex twice; its
        // report joins the next batch.
        batch.swap(_queue);
    }
    for (const auto& r : batch) {
        if (const Handler* handler = FindHandler(r, log)) {
            // Copied: a handler may register another handler for the same method.
            Handler call = *handler;
            RunGuarded([&] { call(r.arg); },
                       [&](const char* what) {
                           log.Write("--native--: " + r.objectName + "." + r.methodName +
                                     " failed" + (what ? std::string(": ") + what : std::string()));
                       });
        }
        if (_observer) _observer(r);
    }
}

// The result points into _receivers, so registering the same method again overwrites the handler
// behind it.
const NativeCallbacks::Handler* NativeCallbacks::FindHandler(const Report& r, Log& log) const {
    auto object = _receivers.find(r.objectName);
    if (object == _receivers.end()) {
        log.Write("--native--: no receiver object " + r.objectName + " for " + r.methodName);
        return nullptr;
    }
    auto method = object->second.find(r.methodName);
    if (method == object->second.end()) {
        log.Write("--native--: receiver " + r.objectName + " has no method " + r.methodName);
        return nullptr;
    }
    return &method->second;
}

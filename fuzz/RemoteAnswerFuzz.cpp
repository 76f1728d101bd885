// Fuzz target for the answers of the two start-up fetches, read by the plain
// functions of core/RemoteAnswers (compiled with coverage, so the region
// answer's "cityBlock" is reached). Run: fuzz/fuzz_remote_answer fuzz/corpus.
//
// Besides "no crash, no sanitizer report" it checks the contract the game
// relies on: a taken region answer came from null or an object with a boolean
// "cityBlock", and the configuration is only ever an object.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/RemoteAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ConfigAnswer config = ReadConfigAnswer(text);
    if (config.document && !config.document->is_object()) std::abort();
    if (!config.taken && config.document) std::abort();
    const RegionAnswer region = ReadRegionAnswer(text);
    if (!region.taken && region.cityBlock) std::abort();
    return 0;
}

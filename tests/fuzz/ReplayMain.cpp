// Feeds every file of the folders (or the files) named on the command line to a fuzz target once,
// so the normal and sanitizer builds run each target over its seeds without libFuzzer.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& at) {
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(at)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(at))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(at)) {
        inputs.push_back(at);
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

void Feed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    size_t fed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<std::filesystem::path> inputs = InputsOf(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "replay: no inputs at %s\n", argv[i]);
            return 1;
        }
        for (const std::filesystem::path& input : inputs) Feed(input);
        fed += inputs.size();
    }
    std::printf("replay: %zu inputs, no broken promise\n", fed);
    return 0;
}

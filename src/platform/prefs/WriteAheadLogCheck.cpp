#include "platform/prefs/WriteAheadLogCheck.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// SQLite's write-ahead log format: a 32-byte header, then frames of a 24-byte header and one page.
// Numbers in both headers are big-endian; the magic's lowest bit says in which order the checksum
// reads its 32-bit words.
constexpr uint32_t kLogMagic = 0x377f0682;
constexpr uint32_t kLogVersion = 3007000;
constexpr std::size_t kLogHeaderBytes = 32, kFrameHeaderBytes = 24;
constexpr uint32_t kSmallestPage = 512, kLargestPage = 65536;
// The index file starts with two copies of its header; a writer rewrites both after each commit.
constexpr std::size_t kIndexHeaderBytes = 48;

using Bytes = std::vector<unsigned char>;

uint32_t BigEndian(const unsigned char* at) {
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
           static_cast<uint32_t>(at[2]) << 8 | static_cast<uint32_t>(at[3]);
}

uint32_t LittleEndian(const unsigned char* at) {
    return static_cast<uint32_t>(at[3]) << 24 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[0]);
}

uint32_t NativeOrder(const unsigned char* at) {
    uint32_t value = 0;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

struct Checksum {
    uint32_t first = 0, second = 0;
    bool operator==(const Checksum&) const = default;
};

// SQLite's log checksum: the words in pairs, each running sum feeding the other (wrapping at 32 bits).
Checksum Extend(Checksum sum, const unsigned char* data, std::size_t bytes, bool bigEndianWords) {
    for (std::size_t at = 0; at + 8 <= bytes; at += 8) {
        const uint32_t a = bigEndianWords ? BigEndian(data + at) : LittleEndian(data + at);
        const uint32_t b = bigEndianWords ? BigEndian(data + at + 4) : LittleEndian(data + at + 4);
        sum.first += a + sum.second;
        sum.second += b + sum.first;
    }
    return sum;
}

Checksum StoredChecksum(const unsigned char* at) { return {BigEndian(at), BigEndian(at + 4)}; }

struct LogHeader {
    bool bigEndianWords = false;
    uint32_t pageSize = 0, salt1 = 0, salt2 = 0;
    Checksum checksum;
    // The salts as the file holds them, which is how the index keeps them too.
    std::array<unsigned char, 8> saltBytes{};
};

// The header as recovery accepts it, or nothing when recovery would ignore the whole log.
std::optional<LogHeader> ReadHeader(const unsigned char* bytes) {
    LogHeader header;
    const uint32_t magic = BigEndian(bytes);
    header.pageSize = BigEndian(bytes + 8);
    const bool pageSizeFits = header.pageSize >= kSmallestPage && header.pageSize <= kLargestPage &&
                              std::has_single_bit(header.pageSize);
    if ((magic & ~1u) != kLogMagic || !pageSizeFits || BigEndian(bytes + 4) != kLogVersion) return std::nullopt;
    header.bigEndianWords = (magic & 1u) != 0;
    header.salt1 = BigEndian(bytes + 16);
    header.salt2 = BigEndian(bytes + 20);
    std::memcpy(header.saltBytes.data(), bytes + 16, header.saltBytes.size());
    header.checksum = Extend({}, bytes, 24, header.bigEndianWords);
    if (header.checksum != StoredChecksum(bytes + 24)) return std::nullopt;
    return header;
}

// How recovery reads the frames: the whole ones up to the first broken frame, the last commit among
// them, and whether a frame of this generation (either salt still right) lies past the break.
struct FrameScan {
    uint32_t frames = 0, whole = 0, lastCommit = 0;
    bool currentFramePastBreak = false;
};

FrameScan ScanFrames(std::ifstream& in, const LogHeader& header) {
    FrameScan scan;
    Bytes frame(kFrameHeaderBytes + header.pageSize);
    Checksum running = header.checksum;
    bool broken = false;
    while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        ++scan.frames;
        const unsigned char* at = frame.data();
        const uint32_t salt1 = BigEndian(at + 8), salt2 = BigEndian(at + 12);
        if (broken) {
            scan.currentFramePastBreak = scan.currentFramePastBreak || salt1 == header.salt1 || salt2 == header.salt2;
            continue;
        }
        running = Extend(running, at, 8, header.bigEndianWords);
        running = Extend(running, at + kFrameHeaderBytes, header.pageSize, header.bigEndianWords);
        const bool valid = BigEndian(at) != 0 && salt1 == header.salt1 && salt2 == header.salt2 &&
                           running == StoredChecksum(at + 16);
        if (!valid) {
            broken = true;
            scan.currentFramePastBreak = salt1 == header.salt1 || salt2 == header.salt2;
            continue;
        }
        scan.whole = scan.frames;
        if (BigEndian(at + 4) != 0) scan.lastCommit = scan.frames;
    }
    return scan;
}

// The number of frames the last writer had committed, from the log's index when it is whole and
// belongs to this log's generation; nothing otherwise.
std::optional<uint32_t> CommittedFrames(const std::filesystem::path& index, const LogHeader& header) {
    std::ifstream in(index, std::ios::binary);
    std::array<unsigned char, 2 * kIndexHeaderBytes> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    const unsigned char* copy = bytes.data();
    // The index is in the machine's own byte order; its checksum covers the first 40 bytes.
    const bool bigEndianMachine = std::endian::native == std::endian::big;
    const bool whole = std::memcmp(copy, copy + kIndexHeaderBytes, kIndexHeaderBytes) == 0 &&
                       NativeOrder(copy) == kLogVersion && copy[12] == 1 &&
                       Extend({}, copy, 40, bigEndianMachine) == Checksum{NativeOrder(copy + 40), NativeOrder(copy + 44)};
    if (!whole || std::memcmp(copy + 32, header.saltBytes.data(), header.saltBytes.size()) != 0) return std::nullopt;
    return NativeOrder(copy + 16);
}

std::string FrameText(uint32_t frame, uint32_t of) { return "frame " + std::to_string(frame) + " of " + std::to_string(of); }

}  // namespace

WriteAheadLogCheck::Finding WriteAheadLogCheck::Inspect(const std::filesystem::path& file) {
    const std::filesystem::path logFile = file.string() + "-wal";
    std::ifstream in(logFile, std::ios::binary);
    std::array<unsigned char, kLogHeaderBytes> headerBytes{};
    if (!in.read(reinterpret_cast<char*>(headerBytes.data()), headerBytes.size())) return {};
    const std::optional<LogHeader> header = ReadHeader(headerBytes.data());
    if (!header) {
        // SQLite writes the header whole before any frame, so a broken one with bytes after it is damage.
        std::error_code ec;
        if (std::filesystem::file_size(logFile, ec) <= kLogHeaderBytes || ec) return {};
        return {true, "its header is damaged, so none of its frames can be used"};
    }
    const FrameScan scan = ScanFrames(in, *header);
    if (const std::optional<uint32_t> committed = CommittedFrames(file.string() + "-shm", *header)) {
        if (scan.lastCommit >= *committed) return {};
        return {true, "the last save committed ends at " + FrameText(*committed, scan.frames) +
                          ", but the frames are whole only up to " + std::to_string(scan.whole)};
    }
    if (!scan.currentFramePastBreak) return {};
    return {true, FrameText(scan.whole + 1, scan.frames) + " is damaged, so the frames from it on cannot be used"};
}

}  // namespace engine

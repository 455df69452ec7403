#include "app/ReplayFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/PrivateFile.h"

namespace app {

namespace {

using nlohmann::json;

json SaveToJson(const std::vector<engine::PrefEntry>& save) {
    json out = json::array();
    for (const engine::PrefEntry& e : save) {
        json entry{{"key", e.key}, {"type", static_cast<int>(e.type)}};
        if (e.type == engine::PrefEntry::Type::Int) entry["value"] = e.intValue;
        if (e.type == engine::PrefEntry::Type::Float) entry["value"] = e.floatValue;
        if (e.type == engine::PrefEntry::Type::String) entry["value"] = e.stringValue;
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<engine::PrefEntry> SaveFromJson(const json& in) {
    std::vector<engine::PrefEntry> save;
    for (const json& entry : in) {
        engine::PrefEntry e;
        e.key = entry.at("key").get<std::string>();
        e.type = static_cast<engine::PrefEntry::Type>(entry.at("type").get<int>());
        if (e.type == engine::PrefEntry::Type::Int) e.intValue = entry.at("value").get<int>();
        if (e.type == engine::PrefEntry::Type::Float) e.floatValue = entry.at("value").get<float>();
        if (e.type == engine::PrefEntry::Type::String) e.stringValue = entry.at("value").get<std::string>();
        save.push_back(std::move(e));
    }
    return save;
}

// A frame is a small array: [delta, inputs, events, repeat], inputs as [kind, x, y, key]; a run of
// equal frames with nothing in them (every headless frame without a window) is one entry.
json FrameToJson(const ReplayFrame& frame) {
    json inputs = json::array();
    for (const engine::InputWrite& i : frame.inputs)
        inputs.push_back({static_cast<int>(i.kind), i.position.x, i.position.y, static_cast<int>(i.key)});
    json events = json::array();
    for (engine::AppEvent e : frame.events) events.push_back(static_cast<int>(e));
    return json::array({frame.delta, std::move(inputs), std::move(events), 1});
}

bool Empty(const ReplayFrame& frame) { return frame.inputs.empty() && frame.events.empty(); }

ReplayFrame FrameFromJson(const json& in) {
    ReplayFrame frame;
    frame.delta = in.at(0).get<float>();
    for (const json& i : in.at(1))
        frame.inputs.push_back({static_cast<engine::InputWrite::Kind>(i.at(0).get<int>()),
                                {i.at(1).get<float>(), i.at(2).get<float>()},
                                static_cast<engine::Key>(i.at(3).get<int>())});
    for (const json& e : in.at(2)) frame.events.push_back(static_cast<engine::AppEvent>(e.get<int>()));
    return frame;
}

}  // namespace

std::optional<std::string> ReplayFile::Write(const std::string& path) const {
    json frameList = json::array();
    for (size_t i = 0; i < frames.size(); ++i) {
        const bool repeats =
            !frameList.empty() && Empty(frames[i]) && Empty(frames[i - 1]) && frames[i].delta == frames[i - 1].delta;
        if (repeats)
            frameList.back()[3] = frameList.back()[3].get<int64_t>() + 1;
        else
            frameList.push_back(FrameToJson(frames[i]));
    }
    const json out{{"format", kFormat},
                   {"contentVersion", contentVersion},
                   {"seed", seed},
                   {"headless", headless},
                   {"autoplay", autoplay},
                   {"scriptName", scriptName},
                   {"scriptText", scriptText},
                   {"startTime", startTime},
                   {"save", SaveToJson(save)},
                   {"startLog", startLog},
                   {"frames", std::move(frameList)}};
    std::ofstream file = engine::OpenPrivateOutput(path, std::ios::binary);
    file << out.dump() << "\n";
    file.close();
    if (!file) return "could not write the replay " + path;
    return std::nullopt;
}

std::optional<ReplayFile> ReplayFile::Read(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the replay " + path;
        return std::nullopt;
    }
    try {
        const json in = json::parse(file);
        if (in.at("format").get<int>() != kFormat) {
            error = path + " is a replay of format " + in.at("format").dump() + "; this game plays format " +
                    std::to_string(kFormat);
            return std::nullopt;
        }
        ReplayFile replay;
        replay.contentVersion = in.at("contentVersion").get<std::string>();
        replay.seed = in.at("seed").get<uint64_t>();
        replay.headless = in.at("headless").get<bool>();
        replay.autoplay = in.at("autoplay").get<bool>();
        replay.scriptName = in.at("scriptName").get<std::string>();
        replay.scriptText = in.at("scriptText").get<std::string>();
        replay.startTime = in.at("startTime").get<std::string>();
        replay.save = SaveFromJson(in.at("save"));
        replay.startLog = in.at("startLog").get<std::vector<std::string>>();
        for (const json& f : in.at("frames")) {
            const size_t repeat = f.at(3).get<size_t>();
            if (repeat > kMostFrames - replay.frames.size()) {
                error = path + " holds more than " + std::to_string(kMostFrames) + " frames";
                return std::nullopt;
            }
            replay.frames.insert(replay.frames.end(), repeat, FrameFromJson(f));
        }
        return replay;
    } catch (const nlohmann::json::exception& e) {
        error = path + " is not a replay this game can read: " + e.what();
        return std::nullopt;
    }
}

}  // namespace app

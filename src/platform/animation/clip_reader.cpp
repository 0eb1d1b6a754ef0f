#include "platform/animation/clip_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/table.h"
#include "platform/system/text.h"

namespace kiramo {

namespace {
constexpr std::string_view kKinds[] = {"clip", "rotate", "move", "travel", "event"};
constexpr std::string_view kBetweenWords[] = {"smooth", "eased", "linear", "held"};
constexpr Between kBetweens[] = {Between::Smooth, Between::Eased, Between::Linear, Between::Held};

/// One line, cut into words, and the place to blame for what is wrong with it.
class Line {
public:
    Line(std::string_view file, int number, std::string_view text) : file_(file), number_(number) { Cut(text); }

    bool IsEmpty() const { return words_.empty(); }
    std::size_t Size() const { return words_.size(); }
    const std::string& operator[](std::size_t word) const { return words_[word]; }

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}, line {}, field \"{}\": {}", file_, number_, field, problem));
    }

    float Number(std::size_t word, std::string_view field) const {
        if (word >= Size()) Fail(field, "a number is missing");
        float number = 0;
        if (!ReadNumber(words_[word], number)) Fail(field, fmt::format("\"{}\" is not a number", words_[word]));
        return number;
    }

    static bool ReadNumber(std::string_view word, float& number) {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        return error == std::errc{} && end == word.data() + word.size() && std::isfinite(number);
    }

private:
    /// Words are apart by blanks; a quoted one may hold blanks, and "|" is a word of its own.
    void Cut(std::string_view text) {
        std::string word;
        bool quoted = false, started = false;
        const auto end = [&] {
            if (started) words_.push_back(std::exchange(word, {}));
            started = false;
        };
        for (const char c : text) {
            if (c == '"') {
                quoted = !quoted;
                started = true;
            } else if (quoted) {
                word += c;
            } else if (c == ' ' || c == '\t') {
                end();
            } else if (c == '|') {
                end();
                words_.emplace_back("|");
            } else {
                word += c;
                started = true;
            }
        }
        if (quoted) Fail(kKinds[0], "a quote is not closed");
        end();
    }

    std::string_view file_;
    int number_;
    std::vector<std::string> words_;
};

Clip::Keys ReadKeys(const Line& line, std::size_t first, const Clip& clip) {
    Clip::Keys keys;
    std::size_t word = first;
    while (word < line.Size()) {
        const std::string field = fmt::format("key {}", keys.size() + 1);
        std::string time = line[word];
        if (time.empty() || time.back() != ':') line.Fail(field, fmt::format("\"{}\" is not a time like 0.25:", time));
        time.pop_back();
        TimedKey<Vec3> key;
        if (!Line::ReadNumber(time, key.seconds)) line.Fail(field, fmt::format("\"{}\" is not a time", time));
        if (key.seconds < 0 || key.seconds > clip.Seconds())
            line.Fail(field, fmt::format("{} s lies outside the clip of {} s", key.seconds, clip.Seconds()));
        if (!keys.empty() && key.seconds <= keys.back().seconds)
            line.Fail(field, "keys must come in rising order of time");

        // The value runs up to a word that is not a number.
        std::vector<float> values;
        for (++word; word < line.Size() && line[word] != "|"; ++word) {
            float number = 0;
            if (!Line::ReadNumber(line[word], number)) break;
            values.push_back(number);
        }
        if (values.size() == 1)
            key.value.x = values[0];
        else if (values.size() == 3)
            key.value = {values[0], values[1], values[2]};
        else
            line.Fail(field, "a value is x y z, or x alone");

        if (word < line.Size() && line[word] != "|") {
            const auto found = std::ranges::find(kBetweenWords, line[word]);
            if (found == std::end(kBetweenWords))
                line.Fail(field, fmt::format("\"{}\" is none of smooth, eased, linear, held", line[word]));
            key.onward = kBetweens[found - std::begin(kBetweenWords)];
            ++word;
        }
        keys.push_back(key);
        if (word < line.Size()) {
            if (line[word] != "|")
                line.Fail(field, fmt::format("\"{}\" follows the key; keys are apart by |", line[word]));
            if (++word == line.Size()) line.Fail(fmt::format("key {}", keys.size() + 1), "a key is missing after |");
        }
    }
    if (keys.empty()) line.Fail("key 1", "a track needs at least one key");
    return keys;
}

Bone ReadBone(const Line& line) {
    if (line.Size() < 2) line.Fail("bone", "the bone is missing");
    const std::optional<Bone> bone = BoneFromName(line[1]);
    if (!bone) line.Fail("bone", fmt::format("\"{}\" is not a bone", line[1]));
    return *bone;
}

std::shared_ptr<Clip> ReadClipHeading(const Line& line, const std::vector<NamedClip>& clips) {
    if (line.Size() != 4) line.Fail("clip", "a clip is written: clip NAME SECONDS loop|hold");
    if (line[1].empty()) line.Fail("name", "the name is empty");
    if (std::ranges::count(clips, line[1], &NamedClip::name) > 0)
        line.Fail("name", fmt::format("there is already a clip \"{}\"", line[1]));
    const float seconds = line.Number(2, "seconds");
    if (!(seconds > 0)) line.Fail("seconds", "a clip must last longer than 0 s");
    if (line[3] != "loop" && line[3] != "hold")
        line.Fail("ending", fmt::format("\"{}\" is neither loop nor hold", line[3]));
    return std::make_shared<Clip>(seconds, line[3] == "loop" ? Clip::Ending::Loop : Clip::Ending::Hold);
}

void ReadEvent(const Line& line, Clip& clip) {
    if (line.Size() < 3 || line.Size() > 4) line.Fail("event", "an event is written: event SECONDS NAME [ARGUMENT]");
    const float seconds = line.Number(1, "seconds");
    if (seconds < 0 || seconds > clip.Seconds())
        line.Fail("seconds", fmt::format("{} s lies outside the clip of {} s", seconds, clip.Seconds()));
    if (line[2].empty()) line.Fail("name", "the name is empty");
    Clip::Argument argument;
    if (line.Size() == 4) {
        const std::string& word = line[3];
        int number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error == std::errc{} && end == word.data() + word.size())
            argument = number;
        else
            argument = word;
    }
    clip.AddEvent(seconds, line[2], std::move(argument));
}
}  // namespace

std::vector<NamedClip> ParseClips(std::string_view file, std::string_view text) {
    std::vector<NamedClip> clips;
    std::shared_ptr<Clip> clip;
    int number = 0;
    for (const std::string& lineText : SplitLines(text)) {
        const Line line(file, ++number, lineText);
        if (line.IsEmpty() || line[0].starts_with('#')) continue;
        const auto kind = std::ranges::find(kKinds, line[0]);
        if (kind == std::end(kKinds))
            line.Fail("kind", fmt::format("\"{}\" is none of {}", line[0], fmt::join(kKinds, ", ")));
        if (*kind == "clip") {
            clip = ReadClipHeading(line, clips);
            clips.push_back({line[1], clip});
            continue;
        }
        if (!clip) line.Fail("kind", "the line comes before any clip");

        try {
            if (*kind == "event") {
                ReadEvent(line, *clip);
            } else if (*kind == "travel") {
                clip->Travel(ReadKeys(line, 1, *clip));
            } else {
                const Bone bone = ReadBone(line);
                const Clip::Keys keys = ReadKeys(line, 2, *clip);
                if (std::ranges::any_of(clip->Tracks(), [&](const Clip::Track& track) {
                        return track.channel.target == ClipTarget(bone) &&
                               (track.channel.kind == ClipChannel::Kind::Rotation) == (*kind == "rotate");
                    }))
                    line.Fail("bone", fmt::format("the clip already has a {} track for {}", *kind, line[1]));
                if (*kind == "rotate")
                    clip->Rotate(bone, keys);
                else
                    clip->Move(bone, keys);
            }
        } catch (const std::invalid_argument& problem) {
            line.Fail(line[0], problem.what());
        }
    }
    return clips;
}

std::vector<NamedClip> LoadClips(const std::filesystem::path& path) {
    return ParseClips(path.generic_string(), ReadAsset(path));
}

}  // namespace kiramo

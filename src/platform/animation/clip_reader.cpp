/*
 * Turns key-pose text into clips one line at a time, and throws at the first mistake with the
 * file, the line and the field. ParseClips cuts each line into words, picks a reader by the first
 * of them and adds the result to the clip that the latest heading began, so a heading has to come
 * before its tracks and events. For a track, KeyReader walks the rest of the line with a single
 * word position that its steps share and move on in turn. LoadClips sends an asset's text down the
 * same path.
 */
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
// Runs parallel to kBetweens: ReadBetween finds a word's index here and takes the value at that
// index there, so the two must change together. "linear" is at index 2, hence Between::Linear.
constexpr std::string_view kBetweenWords[] = {"smooth", "eased", "linear", "held"};
constexpr Between kBetweens[] = {Between::Smooth, Between::Eased, Between::Linear, Between::Held};

/// One line, cut into words, and the place to blame for what is wrong with it.
class Line {
public:
    // Only a view of `file` is kept, so its text must outlive the line; the words are copies.
    Line(std::string_view file, int number, std::string_view text) : file_(file), number_(number) { Cut(text); }

    bool IsEmpty() const { return words_.empty(); }
    std::size_t Size() const { return words_.size(); }
    // Not checked, so callers test Size() or IsEmpty() first.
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

    // The whole word has to be used up, so "0.3:" and "25x" fail on what is left over. from_chars
    // also accepts "inf" and "nan", which the last test turns away.
    static bool ReadNumber(std::string_view word, float& number) {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        return error == std::errc{} && end == word.data() + word.size() && std::isfinite(number);
    }

private:
    /// Words are apart by blanks; a quoted one may hold blanks, and "|" is a word of its own.
    void Cut(std::string_view text) {
        std::string word;
        // `started` tells an empty word from no word: a pair of quotes with nothing between them
        // stores an empty word, while two blanks in a row store nothing.
        bool quoted = false, started = false;
        const auto end = [&] {
            if (started) words_.push_back(std::exchange(word, {}));
            started = false;
        };
        for (const char c : text) {
            // A quote switches the mode without ending the word, so a"b c"d is the single word ab
            // cd.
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
        // The last word may have no blank after it that would store it.
        end();
    }

    std::string_view file_;
    int number_;
    std::vector<std::string> words_;
};

/// Reads the keys of a track, from one word of a line to its end.
class KeyReader {
public:
    // Holds references to the line and the clip, so both must outlive the reader.
    KeyReader(const Line& line, std::size_t first, const Clip& clip) : line_(line), word_(first), clip_(clip) {}

    Clip::Keys Read() {
        // Each turn starts on the first word of a key. PassSeparator throws when nothing follows a
        // "|", so ReadTime can take its word unchecked.
        while (word_ < line_.Size()) {
            field_ = fmt::format("key {}", keys_.size() + 1);
            TimedKey<Vec3> key{.seconds = ReadTime()};
            key.value = ReadValue();
            key.onward = ReadBetween();
            keys_.push_back(key);
            PassSeparator();
        }
        if (keys_.empty()) line_.Fail("key 1", "a track needs at least one key");
        return keys_;
    }

private:
    float ReadTime() {
        std::string time = line_[word_++];
        // The colon is part of the time's own word: "0.3 :" and "0.3:25" both fail here.
        if (time.empty() || time.back() != ':')
            line_.Fail(field_, fmt::format("\"{}\" is not a time like 0.25:", time));
        time.pop_back();
        float seconds = 0;
        if (!Line::ReadNumber(time, seconds)) line_.Fail(field_, fmt::format("\"{}\" is not a time", time));
        if (seconds < 0 || seconds > clip_.Seconds())
            line_.Fail(field_, fmt::format("{} s lies outside the clip of {} s", seconds, clip_.Seconds()));
        // Equal times fail too, so the times rise strictly.
        if (!keys_.empty() && seconds <= keys_.back().seconds)
            line_.Fail(field_, "keys must come in rising order of time");
        return seconds;
    }

    /// Runs up to a word that is not a number.
    Vec3 ReadValue() {
        std::vector<float> values;
        // The word that ends the run is not taken: "25 0 0 eased" leaves word_ at "eased" for
        // ReadBetween.
        for (float number = 0; word_ < line_.Size() && Line::ReadNumber(line_[word_], number); ++word_)
            values.push_back(number);
        if (values.size() == 1) return {values[0], 0, 0};
        if (values.size() != 3) line_.Fail(field_, "a value is x y z, or x alone");
        return {values[0], values[1], values[2]};
    }

    Between ReadBetween() {
        // The "|" stays where it is, for PassSeparator to take.
        if (word_ == line_.Size() || line_[word_] == "|") return Between::Smooth;
        const auto found = std::ranges::find(kBetweenWords, line_[word_]);
        if (found == std::end(kBetweenWords))
            line_.Fail(field_, fmt::format("\"{}\" is none of smooth, eased, linear, held", line_[word_]));
        ++word_;
        return kBetweens[found - std::begin(kBetweenWords)];
    }

    void PassSeparator() {
        if (word_ == line_.Size()) return;
        if (line_[word_] != "|")
            line_.Fail(field_, fmt::format("\"{}\" follows the key; keys are apart by |", line_[word_]));
        // The key before it is stored by now, so size + 1 is the number of the missing one: "0: 0
        // |" blames key 2.
        if (++word_ == line_.Size()) line_.Fail(fmt::format("key {}", keys_.size() + 1), "a key is missing after |");
    }

    const Line& line_;
    std::size_t word_;
    const Clip& clip_;
    std::string field_;
    Clip::Keys keys_;
};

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
    // LayerPlayback divides by a clip's length, so zero must not get through.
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
        // Only a whole word that fits an int becomes one. "0" gives the int 0, but "1.5" leaves
        // ".5" over and "99999999999" overflows, so both stay text. Quotes are gone by now, so a
        // quoted 7 is an int as well.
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
    // The clip that lines are being added to. The entry in `clips` shares it, so tracks read after
    // the heading reach the listed clip.
    std::shared_ptr<Clip> clip;
    int number = 0;
    for (const std::string& lineText : SplitLines(text)) {
        // Counted before blank lines and comments are passed over, so the numbers in messages
        // match the file, from 1.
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

        // Errors that Clip throws as std::invalid_argument get their file and line here. Fail
        // throws a std::runtime_error, which this does not catch, so the readers' own messages
        // keep their more exact field.
        try {
            if (*kind == "event") {
                ReadEvent(line, *clip);
            } else if (*kind == "travel") {
                clip->Travel(KeyReader(line, 1, *clip).Read());
            } else {
                const Bone bone = ReadBone(line);
                const Clip::Keys keys = KeyReader(line, 2, *clip).Read();
                // A bone takes one rotate and one move track in a clip. After "rotate Head", a
                // "move Head" compares true with false and passes, while a second "rotate Head" is
                // caught.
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
    // The temporaries live until ParseClips returns, which is as long as its views of them are
    // needed.
    return ParseClips(path.generic_string(), ReadAsset(path));
}

}  // namespace kiramo

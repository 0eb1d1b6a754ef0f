/*
 * Turns lines of text into calls on a Playthrough, for a command-line tool that plays the game
 * from a script. RunPlayTool reads the options, opens the script and builds the Playthrough, then
 * RunScript feeds it one line at a time. Each line is split into a command word and an Arguments,
 * which hands out its words from the right so that a name with blanks can stay whole on the left.
 * Trouble at any depth is thrown as PlayError; RunScript adds the line number to it, and
 * RunPlayTool prints it and returns a failing exit code.
 */
#include "play/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "platform/system/folders.h"

namespace kiramo {

namespace {
// The carriage return is here so that scripts with Windows line endings read the same, since
// getline leaves it on the line.
constexpr std::string_view kBlanks = " \t\r";
constexpr const char* kUsage = "usage: kiramo-play [--no-draw] [--seed N] [--size WxH] SCRIPT   (- for standard input)";
constexpr int kLargestSize = 8192;

// Text of nothing but blanks comes back empty: the min keeps remove_prefix within the text when no
// other character is found, and npos + 1 then wraps to 0 for the length.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The whole word must be the number, so "12x", an empty word and a value too large for the type
// are all refused, as is "-1" for an unsigned type.
template <class Number>
Number Parse(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars accepts "inf" and "nan" for a float, hence the isfinite test.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
        throw PlayError(fmt::format("\"{}\" is not a number that can be used here", word));
    return number;
}

/// What follows a command's own word. A name may hold blanks, so numbers are taken from the end.
class Arguments {
public:
    explicit Arguments(std::string_view text) : text_(Trim(text)) {}

    std::string_view TakeLastWord() {
        if (text_.empty()) throw PlayError("something is missing");
        // With a single word left no blank is found, and npos + 1 wraps to 0, so the word is the
        // whole text and nothing remains.
        const std::size_t start = text_.find_last_of(kBlanks) + 1;
        const std::string_view word = text_.substr(start);
        text_ = Trim(text_.substr(0, start));
        return word;
    }
    float TakeLastSeconds() {
        const auto seconds = Parse<float>(TakeLastWord());
        if (seconds < 0) throw PlayError("time does not run backwards");
        return seconds;
    }
    Vec2 TakeLastPair() {
        // The last word is y, so it has to be taken before x.
        const auto y = Parse<float>(TakeLastWord());
        return {Parse<float>(TakeLastWord()), y};
    }
    /// All that is left, without the quotes around it if it has any.
    std::string Text() const {
        if (text_.empty()) throw PlayError("something is missing");
        // Quotes let a text keep blanks at its ends, or be empty. The size test keeps a lone quote
        // mark from counting as both its own opening and closing one.
        const bool quoted = text_.size() >= 2 && text_.starts_with('"') && text_.ends_with('"');
        return std::string(quoted ? text_.substr(1, text_.size() - 2) : text_);
    }
    void ExpectNoMore() const {
        if (!text_.empty()) throw PlayError(fmt::format("\"{}\" is too much", text_));
    }

private:
    std::string_view text_;
};

// The direction stands last, as in "key Action down", and what is left before it is the key's
// name.
void RunKeyCommand(Playthrough& play, Arguments arguments) {
    const std::string_view direction = arguments.TakeLastWord();
    if (direction == "down") return play.KeyDown(arguments.Text());
    if (direction == "up") return play.KeyUp(arguments.Text());
    throw PlayError("a key goes \"down\" or \"up\"");
}

// Commands that end in a name or text return at once, because Text does not use up what it reads
// and ExpectNoMore would then object to it. The others fall through to that check.
void RunCommand(Playthrough& play, std::string_view command, Arguments arguments, std::ostream& output) {
    if (command == "tap") return play.Tap(arguments.Text());
    if (command == "press") return play.Press(arguments.Text());
    if (command == "release") return play.Release(arguments.Text());
    if (command == "type") return play.Type(arguments.Text());
    if (command == "shot") return play.Shot(arguments.Text());
    if (command == "key") return RunKeyCommand(play, arguments);
    if (command == "hold") {
        const float seconds = arguments.TakeLastSeconds();
        return play.Hold(arguments.Text(), seconds);
    }
    if (command == "drag") {
        const Vec2 distance = arguments.TakeLastPair();
        return play.Drag(arguments.Text(), distance);
    }

    if (command == "stick") {
        // Arguments are taken in the reverse of their written order: "stick 0 -1 0.3" gives up 0.3
        // seconds first, then the pair (0, -1).
        const float seconds = arguments.TakeLastSeconds();
        play.Stick(arguments.TakeLastPair(), seconds);
    } else if (command == "random") {
        const float seconds = arguments.TakeLastSeconds();
        play.PlayAtRandom(Parse<std::uint64_t>(arguments.TakeLastWord()), seconds);
    } else if (command == "look") {
        play.Look(arguments.TakeLastPair());
    } else if (command == "swipe") {
        // Written as the starting pair followed by the distance, so the distance comes off first.
        const Vec2 distance = arguments.TakeLastPair();
        play.Swipe(arguments.TakeLastPair(), distance);
    } else if (command == "clock") {
        const std::string_view time = arguments.TakeLastWord();
        const std::size_t colon = time.find(':');
        if (colon == std::string_view::npos) throw PlayError("the time is HH:MM");
        // "7:05" becomes 7 and 5. A second colon fails, because Parse would have to accept "5:1"
        // as one number.
        play.SetClock(Parse<int>(time.substr(0, colon)), Parse<int>(time.substr(colon + 1)));
    } else if (command == "place") {
        // Written as x, y, z, yaw. Once yaw and z are gone, x and y are the last pair.
        const float yaw = Parse<float>(arguments.TakeLastWord());
        const float z = Parse<float>(arguments.TakeLastWord());
        const Vec2 xy = arguments.TakeLastPair();
        play.Place({xy.x, xy.y, z}, yaw);
    } else if (command == "face") {
        play.Face(Parse<int>(arguments.TakeLastWord()));
    } else if (command == "newgame") {
        play.NewGame();
    } else if (command == "loadgame") {
        play.LoadGame();
    } else if (command == "wait") {
        play.Wait(arguments.TakeLastSeconds());
    } else if (command == "state") {
        // endl flushes, so a program reading the output gets the state before the next command
        // runs.
        output << play.State() << std::endl;
    } else {
        throw PlayError("there is no such command");
    }
    // The command has already been carried out here; a leftover word stops the script at this
    // line.
    arguments.ExpectNoMore();
}

// Takes "1280x720" as width 1280 and height 720. Both sides must lie from 1 to kLargestSize
// inclusive.
void ReadSize(std::string_view size, PlayOptions& options) {
    const std::size_t cross = size.find('x');
    if (cross == std::string_view::npos) throw PlayError(kUsage);
    options.width = Parse<int>(size.substr(0, cross));
    options.height = Parse<int>(size.substr(cross + 1));
    for (const int side : {options.width, options.height})
        if (side < 1 || side > kLargestSize) throw PlayError(fmt::format("a side runs from 1 to {}", kLargestSize));
}

/// Returns the script's path.
std::string ReadCommandLine(const std::vector<std::string>& arguments, PlayOptions& options) {
    // The script comes last. A single "-" passes this test, as it does not begin with two dashes.
    if (arguments.empty() || arguments.back().starts_with("--")) throw PlayError(kUsage);
    const std::size_t script = arguments.size() - 1;
    for (std::size_t i = 0; i < script; ++i) {
        if (arguments[i] == "--no-draw")
            options.draw = false;
        else if (arguments[i] == "--seed" && i + 1 < script)
            options.seed = Parse<std::uint64_t>(arguments[++i]);
        else if (arguments[i] == "--size" && i + 1 < script)
            ReadSize(arguments[++i], options);
        else
            throw PlayError(kUsage);
    }
    return arguments[script];
}
}  // namespace

void RunScript(Playthrough& play, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string whole; std::getline(script, whole);) {
        // Blank lines and comments are counted too, so the number in an error matches the one an
        // editor shows.
        ++number;
        const std::string_view line = Trim(whole);
        // A # begins a comment only as the first character of the trimmed line; further along it
        // belongs to the command.
        if (line.empty() || line.starts_with('#')) continue;
        const std::string_view command = line.substr(0, line.find_first_of(kBlanks));
        try {
            RunCommand(play, command, Arguments(line.substr(command.size())), output);
        } catch (const PlayError& error) {
            throw PlayError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

int RunPlayTool(const std::vector<std::string>& arguments, void (*registerContent)()) {
    try {
        PlayOptions options{.draw = true, .dataFolder = UserDataFolder(), .registerContent = registerContent};
        const std::string path = ReadCommandLine(arguments, options);
        std::ifstream file;
        if (path != "-") file.open(path);
        // On some systems a directory opens as a stream without error, so it is tested for
        // separately. All this happens before the Playthrough is built, so a mistyped path fails
        // without starting a game.
        if (path != "-" && (!file || std::filesystem::is_directory(path))) throw PlayError(path + " cannot be read");

        Playthrough play(options);
        RunScript(play, path == "-" ? std::cin : file, std::cout);
        // Reached only when the whole script has run; after an error the Playthrough is simply
        // destroyed on the way to the catch.
        play.Quit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace kiramo

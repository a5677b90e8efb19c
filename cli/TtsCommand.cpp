// Speech clips: a text spoken in a chosen voice, saved as an MP3 for the printer's alarm sounds or
// played aloud, as the "TTS(Text To Speech)" window does.
#include "CommandsImpl.h"
#include "Session.h"
#include "app/Prompts.h"
#include "content/SpeechClip.h"
#include "content/SpeechClipFile.h"
#include "content/SpeechClipPlayer.h"

#include <algorithm>
#include <future>
#include <iostream>

namespace cli {

namespace {
// The longest text tts accepts, counted in characters rather than bytes.
constexpr long kMaxSpeechText = 700;
} // namespace

int RunTts(const Arguments& args) {
    // The voice list is needed both to print --voices and to check or default --voice.
    const marlinq::SpeechVoiceList voices = marlinq::ActiveVoiceList(true);
    if (args.Has("--voices")) {
        if (!args.positional.empty() || args.Has("--out") || args.Has("--play") || args.Has("--voice")) {
            Complain("--voices lists the voices; it takes nothing else");
            return kExitUsage;
        }
        // In JSON mode each voice name is written as a quoted JSON string.
        ListingText listing(args.Has("--json"));
        for (const std::string& entry : voices.entries)
            listing.Add(listing.Json() ? JsonString(entry) : entry);
        std::cout << listing.Text();
        return kExitOk;
    }
    // The text must be exactly one argument. Unquoted words would reach this check as several
    // positional arguments and be refused.
    if (args.positional.size() != 1) {
        Complain("tts needs the text to speak (one argument; quote it)");
        return kExitUsage;
    }
    if (!args.Has("--out") && !args.Has("--play")) {
        Complain("tell tts what to do with the speech: --out FILE.mp3, --play or both");
        return kExitUsage;
    }
    // Without --voice, the first entry of the voice list is used.
    const std::string voice = args.Value("--voice", voices.entries.front());
    // An unknown voice is refused with every known voice listed, one per indented line.
    if (std::find(voices.entries.begin(), voices.entries.end(), voice) == voices.entries.end()) {
        std::string names;
        for (const std::string& entry : voices.entries)
            names += "\n  " + entry;
        Complain("unknown voice \"" + voice + "\"; the voices are:" + names);
        return kExitUsage;
    }
    const std::string& text = args.positional[0];
    // Characters, not bytes: a continuation byte of UTF-8 starts no character.
    const auto characters = std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    // Worked count: "café" is 5 bytes (c, a, f, 0xC3, 0xA9). The byte 0xA9 has the top bits 10, so
    // it is skipped, and the text counts as 4 characters.
    if (characters > kMaxSpeechText) {
        Complain("the text holds " + std::to_string(characters) + " characters; at most " +
                 std::to_string(kMaxSpeechText) + " are spoken");
        return kExitUsage;
    }
    // A refusal from CheckSpeechText ends the command with a usage exit and no message of its own
    // here.
    if (!marlinq::CheckSpeechText(text))
        return kExitUsage;
    // The markup is built once, so the saved file and the played speech come from the same input.
    const std::string markup = marlinq::MarkupFor(voices, voice, text);

    if (args.Has("--out")) {
        const std::string out = args.Value("--out");
        std::string messages;
        // An empty --out value counts as a failure just like a failed conversion. Any collected
        // messages go to stderr before prompt 336 is shown.
        if (out.empty() || !marlinq::MakeSpeechMp3(markup, out, &messages)) {
            std::cerr << messages;
            marlinq::CurrentPrompts().ShowMessage(336, marlinq::Icon::Error);
            return kExitFailed;
        }
        // The written path is echoed on stdout so a script can pick it up.
        std::cout << out << "\n";
    }
    // When both options are given, the file is written first and then the speech is played.
    if (args.Has("--play")) {
        // The promise blocks this thread until the player's end callback delivers the outcome.
        // Because of that wait, the local player stays alive for the whole playback.
        std::promise<marlinq::SpeechClipPlayer::Outcome> ended;
        marlinq::SpeechClipPlayer player;
        player.Start(markup,
                     [&ended](marlinq::SpeechClipPlayer::Outcome outcome) { ended.set_value(outcome); });
        // Any outcome other than Spoken is treated as a failure.
        if (ended.get_future().get() != marlinq::SpeechClipPlayer::Outcome::Spoken) {
            Complain("the speech could not be played (no speech engine or no audio output)");
            return kExitFailed;
        }
    }
    return kExitOk;
}

} // namespace cli

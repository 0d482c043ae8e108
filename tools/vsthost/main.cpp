// vk-vsthost: plays a VST 2 instrument for a number of bars with a running transport and prints
// the notes it sends back.

#include "VkHostWindow.h"
#include "VkVstHost.h"

#include <atomic>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // Printed to stdout by --help, and appended to the error when an option is unknown or the
    // plug-in is missing. The defaults quoted in it are plain text: the working ones are the
    // initialisers in Options, and the 10 seconds are set in main, so a change there has to be
    // repeated here.
    const char* usage =
        "usage: vk-vsthost PLUGIN.so [options]\n"
        "  --info                  print what the plug-in declares\n"
        "  --list-params           print every parameter: index, name, label, text, value\n"
        "  --rate HZ               sample rate (44100)\n"
        "  --block N               block size in samples (512)\n"
        "  --tempo BPM             tempo (120)\n"
        "  --bars N                bars of 4/4 to play (4; 0 plays nothing)\n"
        "  --start BEAT            transport position at the start, in quarter notes (0)\n"
        "  --set PARAM=VALUE       set a parameter (name or index) to a normalised value first\n"
        "  --note BEAT:NOTE[:VEL]  send a note-on to the plug-in at that quarter note (channel 1)\n"
        "  --load-chunk FILE       give the plug-in a saved state before playing\n"
        "  --save-chunk FILE       save the plug-in's state after playing\n"
        "  --events                print every MIDI event received instead of notes\n"
        "  --editor                show the plug-in's window while playing, in real time (needs\n"
        "                          an X display; with --bars 0 the window stays 10 seconds)\n"
        "  --input STEPS           with --editor: once the window shows, act as a user would,\n"
        "                          steps separated by ';': 'click X Y' (in the plug-in's window),\n"
        "                          'key NAME' (an X key name: Down, Return, Escape), 'type TEXT',\n"
        "                          'wait MS', 'snapshot FILE' (the window as a PPM image),\n"
        "                          'resize W H' (the plug-in's window, as a window manager\n"
        "                          would; then prints the size it ends at),\n"
        "                          'windows' (prints the desktop's other top-level windows)\n"
        "  --keep-editor-open      at the end, close the plug-in with its window still open (no\n"
        "                          effEditClose first)\n"
        "  --realtime              play at the pace of the wall clock without a window\n"
        "  --quiet                 print no notes\n";

    // The beat is a position on the transport's own scale, not a distance from --start; playBlocks
    // subtracts the start.
    struct IncomingNote { double beat; int note; int velocity; };
    // The parameter stays text because a name or index can only be resolved once the plug-in is
    // loaded, which happens after parsing.
    struct Setting { std::string parameter; float value; };

    struct Options
    {
        std::string plugin;
        bool info = false, listParams = false, events = false, quiet = false, editor = false, realtime = false;
        bool keepEditorOpen = false;
        std::vector<std::string> input;
        double rate = 44100.0, tempo = 120.0, start = 0.0;
        int block = 512;
        // Fractions are allowed: 0.5 bars is two quarter notes. 0 is valid too and skips playback.
        double bars = 4.0;
        std::vector<Setting> settings;
        std::vector<IncomingNote> notes;
        // An empty path means the option was not given.
        std::string loadChunk, saveChunk;
    };

    // Ends the process with status 2, with the message on stderr so that results on stdout stay
    // separate. std::exit does not unwind the stack, so the host and window in main are not
    // destroyed on this path. The noreturn mark lets callers such as resolveParameter end with a
    // call to it.
    [[noreturn]] void fail (const std::string& message)
    {
        std::fprintf (stderr, "vk-vsthost: %s\n", message.c_str());
        std::exit (2);
    }

    double toNumber (const std::string& text, const char* what)
    {
        char* end = nullptr;
        const double v = std::strtod (text.c_str(), &end);

        // strtod turns empty text into 0 with the end pointer on the terminator, so emptiness
        // needs its own test. The terminator test rejects trailing text such as "120x", and
        // isfinite rejects "inf" and "nan", which strtod accepts.
        if (text.empty() || end == nullptr || *end != 0 || ! std::isfinite (v))
            fail (std::string ("bad ") + what + ": '" + text + "'");

        return v;
    }

    // Cuts the text at each ';', trims spaces at both ends of a step and drops empty ones: "click
    // 10 20; wait 100;" gives "click 10 20" and "wait 100". Spaces inside a step are kept, and
    // there is no escape, so typed text cannot contain a ';'.
    std::vector<std::string> splitSteps (const std::string& text)
    {
        std::vector<std::string> steps;
        size_t start = 0;

        while (start <= text.size())
        {
            // With no further ';' find returns npos, which min turns into the end of the text.
            // start then becomes size + 1, and that ends the loop.
            const auto end = std::min (text.find (';', start), text.size());
            auto step = text.substr (start, end - start);
            step.erase (0, step.find_first_not_of (' '));
            // For a step of spaces only, the erase above has already emptied it; find_last_not_of
            // then returns npos, npos + 1 wraps to 0, and erasing from 0 is harmless.
            step.erase (step.find_last_not_of (' ') + 1);

            if (! step.empty())
                steps.push_back (step);

            start = end + 1;
        }

        return steps;
    }

    // Reads the arguments from left to right. A repeated --set or --note adds to its list, while
    // other repeated options keep the last value. Combinations and ranges are checked after the
    // loop, so the order of the options does not matter to them.
    Options parse (int argc, char** argv)
    {
        Options o;

        for (int i = 1; i < argc; ++i)
        {
            const std::string a = argv[i];
            // Takes the following argument and moves i past it, so the loop does not see it as an
            // option. The value is not inspected here, which is why "--start -4" works although it
            // begins with a dash.
            auto next = [&]() -> std::string
            {
                if (i + 1 >= argc)
                    fail ("missing value after " + a);

                return argv[++i];
            };

            if (a == "--help" || a == "-h")             { std::fputs (usage, stdout); std::exit (0); }
            else if (a == "--info")                     o.info = true;
            else if (a == "--list-params")              o.listParams = true;
            else if (a == "--events")                   o.events = true;
            else if (a == "--quiet")                    o.quiet = true;
            else if (a == "--editor")                   o.editor = true;
            else if (a == "--keep-editor-open")         o.keepEditorOpen = true;
            else if (a == "--input")                    o.input = splitSteps (next());
            else if (a == "--realtime")                 o.realtime = true;
            else if (a == "--rate")                     o.rate = toNumber (next(), "sample rate");
            else if (a == "--block")                    o.block = (int) toNumber (next(), "block size");
            else if (a == "--tempo")                    o.tempo = toNumber (next(), "tempo");
            else if (a == "--bars")                     o.bars = toNumber (next(), "bar count");
            else if (a == "--start")                    o.start = toNumber (next(), "start position");
            else if (a == "--load-chunk")               o.loadChunk = next();
            else if (a == "--save-chunk")               o.saveChunk = next();
            else if (a == "--set")
            {
                const auto s = next();
                // The last '=' is the separator, so a parameter name may contain one: "A=B=0.5"
                // sets "A=B" to 0.5. A leading '=' is refused because the name would be empty.
                const auto eq = s.rfind ('=');

                if (eq == std::string::npos || eq == 0)
                    fail ("--set needs PARAM=VALUE, got '" + s + "'");

                o.settings.push_back ({ s.substr (0, eq), (float) toNumber (s.substr (eq + 1), "parameter value") });
            }
            else if (a == "--note")
            {
                const auto s = next();
                const auto c1 = s.find (':');

                if (c1 == std::string::npos)
                    fail ("--note needs BEAT:NOTE[:VEL], got '" + s + "'");

                // For "4:60:90" the colons are at 1 and 4, giving beat 4, note 60 and velocity 90.
                // For "4:60" there is no second colon, so the note runs to the end of the text and
                // the velocity is 100.
                const auto c2 = s.find (':', c1 + 1);
                IncomingNote n;
                n.beat = toNumber (s.substr (0, c1), "note position");
                n.note = (int) toNumber (s.substr (c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1), "note number");
                n.velocity = c2 == std::string::npos ? 100 : (int) toNumber (s.substr (c2 + 1), "velocity");
                o.notes.push_back (n);
            }
            else if (! a.empty() && a[0] == '-')        fail ("unknown option " + a + "\n" + usage);
            else if (o.plugin.empty())                  o.plugin = a;
            else                                        fail ("more than one plug-in given");
        }

        if (o.plugin.empty())
            fail (std::string ("no plug-in given\n") + usage);

        if (! o.input.empty() && ! o.editor)
            fail ("--input needs --editor");

        // Rate and tempo are divisors later on, and playBlocks needs a positive block size to
        // advance. The start position has no limit here and may be negative.
        if (o.rate <= 0 || o.tempo <= 0 || o.block <= 0 || o.block > 65536 || o.bars < 0)
            fail ("sample rate, tempo and block size must be positive (block at most 65536)");

        return o;
    }

    // Shows the id as four characters, highest byte first: 0x41424344 becomes "ABCD". Bytes
    // outside printable ASCII become '?', and the mask drops the sign bits that the shift of a
    // negative id brings in.
    std::string fourCC (std::int32_t id)
    {
        std::string s;

        for (int shift = 24; shift >= 0; shift -= 8)
        {
            const char c = (char) ((id >> shift) & 0xff);
            s += (c >= 32 && c < 127) ? c : '?';
        }

        return s;
    }

    // Expects a note number of 0 or more. 69 gives 69 % 12 = 9, "A", and 69 / 12 - 1 = 4, so "A4";
    // the lowest note, 0, is "C-1".
    std::string noteName (int note)
    {
        static const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        return names[note % 12] + std::to_string (note / 12 - 1);   // 60 is C4
    }

    // The name is tried first, so a parameter that is called "3" wins over the one at index 3.
    // Otherwise the whole text has to be a decimal index below the parameter count. strtol would
    // read empty text as 0, but parse has already refused an empty name.
    int resolveParameter (VkVstHost& host, const std::string& text)
    {
        const int byName = host.findParameter (text);

        if (byName >= 0)
            return byName;

        char* end = nullptr;
        const long index = std::strtol (text.c_str(), &end, 10);

        if (end != nullptr && *end == 0 && index >= 0 && index < host.numParameters())
            return (int) index;

        fail ("no parameter '" + text + "'");
    }

    // Runs the transport for total samples in blocks of at most o.block, queuing each --note in
    // the block it falls in. It sends note-ons only. With --editor it runs on the audio thread,
    // otherwise on the main thread; a total of 0 returns at once.
    void playBlocks (VkVstHost& host, const Options& o, std::int64_t total, double samplesPerBeat)
    {
        // Every deadline is counted from this one moment instead of from the previous block, so
        // late wake-ups do not add up. At 44100 Hz, sample 22050 is due 500000 microseconds after
        // it.
        const auto started = std::chrono::steady_clock::now();

        for (std::int64_t done = 0; done < total;)
        {
            // The last block may be shorter: 352800 samples in blocks of 512 make 689 full blocks
            // and one of 32.
            const int n = (int) std::min<std::int64_t> (o.block, total - done);
            bool sentSomething = false;

            for (const auto& in : o.notes)
            {
                // Position in samples from the start of playback. Beat 5 with --start 4 at 120 bpm
                // and 44100 Hz is sample 22050, which is offset 34 in the block that begins at
                // 22016.
                const auto at = (std::int64_t) std::llround ((in.beat - o.start) * samplesPerBeat);

                // The range is half open, so a note on a block boundary goes to the later block
                // only and is sent once. Notes before the start or at or after the end match no
                // block and are not sent.
                if (at >= done && at < done + n)
                {
                    host.queueNoteOn ((int) (at - done), 1, in.note, in.velocity);
                    sentSomething = true;
                }
            }

            host.processBlock (n);
            done += n;

            // The plug-in applies incoming notes on its own message thread shortly after the
            // block; give it that moment, as the wall clock of a real-time host would.
            if (sentSomething)
                std::this_thread::sleep_for (std::chrono::milliseconds (20));

            // With a window to watch, the blocks come at the pace of the wall clock.
            if (o.editor || o.realtime)
                std::this_thread::sleep_until (started + std::chrono::microseconds ((std::int64_t) ((double) done * 1.0e6 / o.rate)));
        }
    }

    // Needs a window that is already connected to the display. The order matters: the plug-in's
    // size is needed to create the parent window, and that window's id is needed to open the
    // editor inside it.
    void openEditor (VkVstHost& host, VkHostWindow& window)
    {
        int width = 0, height = 0;

        if (! host.hasFlag (effFlagsHasEditor) || ! host.editorSize (width, height))
            fail ("the plug-in has no editor");

        std::string error;

        if (! window.open (width, height, host.effectName(), error))
            fail (error);

        if (! host.openEditor (window.id()))
            fail ("the plug-in did not open its editor");

        std::printf ("editor    %d x %d\n", width, height);
    }

    // One round of the interface thread: the plug-in's idle time and a size it asked for.
    void serveEditor (VkVstHost& host, VkHostWindow& window)
    {
        host.editorIdle();
        window.processEvents();

        int width = 0, height = 0;
        // Stays 0 by 0 until the plug-in asks for a size. Reading does not clear the request, so
        // the same size is handed to resize again on later rounds.
        host.requestedEditorSize (width, height);

        if (width > 0 && height > 0)
            window.resize (width, height);

        std::this_thread::sleep_for (std::chrono::milliseconds (15));
    }

    // Serves at least one round, even for a duration of 0, and checks the time only between
    // rounds. As a round sleeps 15 ms, 50 ms means at most four rounds and ends a little late.
    void serveEditorFor (VkVstHost& host, VkHostWindow& window, std::chrono::milliseconds duration)
    {
        const auto end = std::chrono::steady_clock::now() + duration;

        do
            serveEditor (host, window);
        while (std::chrono::steady_clock::now() < end);
    }

    // A user's steps on the plug-in's window, each followed by a moment of idle time so that
    // the plug-in sees it before the next.
    void runInput (VkVstHost& host, VkHostWindow& window, const std::vector<std::string>& steps)
    {
        // The window first has to be there to be clicked.
        for (int i = 0; i < 300; ++i)
        {
            // Waits for the plug-in's own window to appear inside the host's and be mapped. 300
            // rounds of at least 15 ms allow 4.5 seconds or more; after that the steps are run
            // anyway.
            const auto shown = window.children();

            if (! shown.empty() && shown.front().mapped)
                break;

            serveEditor (host, window);
        }

        for (const auto& step : steps)
        {
            // Only the first space separates the verb, so "type hello world" types "hello world".
            // A step without a space is all verb and has an empty argument.
            const auto space = step.find (' ');
            const auto verb = step.substr (0, space);
            const auto argument = space == std::string::npos ? std::string() : step.substr (space + 1);
            // Stays true for "wait" and "windows", which have no result to check.
            bool done = true;

            // The two numbers of "click X Y" and "resize W H".
            const auto pair = [&] (const char* form, const char* first, const char* second) -> std::pair<int, int>
            {
                const auto gap = argument.find (' ');

                if (gap == std::string::npos)
                    fail (verb + " needs " + form + ", got '" + step + "'");

                // toNumber rejects trailing text, so a third number makes the step fail. Fractions
                // are cut off by the cast: 10.7 becomes 10.
                return { (int) toNumber (argument.substr (0, gap), first), (int) toNumber (argument.substr (gap + 1), second) };
            };

            if (verb == "click")
            {
                const auto [x, y] = pair ("X Y", "x", "y");
                done = window.click (x, y);
            }
            else if (verb == "resize")
            {
                const auto [width, height] = pair ("W H", "width", "height");
                done = window.resizePluginWindow (width, height);
                // Gives the plug-in time to react to its new size before it is measured, since it
                // may settle on one other than the size asked for. What is printed is the measured
                // size.
                serveEditorFor (host, window, std::chrono::milliseconds (300));

                const auto shown = window.children();

                if (! shown.empty())
                    std::printf ("resized   %d x %d\n", shown.front().width, shown.front().height);
            }
            else if (verb == "key")             done = window.pressKey (argument);
            else if (verb == "type")            done = window.typeText (argument);
            else if (verb == "snapshot")        done = window.snapshot (argument);
            else if (verb == "windows")         std::printf ("windows   %d\n", window.otherTopLevelWindows());
            else if (verb == "wait")            serveEditorFor (host, window, std::chrono::milliseconds ((int) toNumber (argument, "wait")));
            else                                fail ("unknown input step '" + step + "'");

            if (! done)
                fail ("input step failed: '" + step + "'");

            // stdout is usually buffered in full when it goes to a pipe or file; flushing lets a
            // script that reads it see each step's output as the step ends.
            std::fflush (stdout);
            serveEditorFor (host, window, std::chrono::milliseconds (50));
        }
    }
}

// Loads the plug-in, applies state and settings, plays, prints what came back, saves the state and
// closes. --info and --list-params do not end the run: playback follows unless --bars 0 is given.
int main (int argc, char** argv)
{
    const auto o = parse (argc, argv);

    VkVstHost host;
    VkHostWindow window;
    std::string error;

    // The display first, as a desktop host has it before any plug-in loads.
    if (o.editor && ! window.connect (error))
        fail (error);

    if (! host.load (o.plugin, error))
        fail (error);

    // Tempo and start position are in place before prepare and before the first block, so the
    // plug-in finds the requested transport from the first sample on.
    host.setTempo (o.tempo);
    host.setPositionInQuarterNotes (o.start);
    host.prepare (o.rate, o.block);

    if (o.info)
    {
        std::printf ("name      %s\nvendor    %s\nunique id %s\nversion   %d\n", host.effectName().c_str(),
                     host.vendorName().c_str(), fourCC (host.uniqueId()).c_str(), (int) host.version());
        std::printf ("category  %d%s\ninputs    %d\noutputs   %d\nprograms  %d\nparams    %d\n", host.category(),
                     host.category() == kPlugCategSynth ? " (instrument)" : "", host.numInputs(),
                     host.numOutputs(), host.numPrograms(), host.numParameters());
        std::printf ("flags    %s%s%s%s\n", host.hasFlag (effFlagsIsSynth) ? " synth" : "",
                     host.hasFlag (effFlagsProgramChunks) ? " chunks" : "",
                     host.hasFlag (effFlagsHasEditor) ? " editor" : "",
                     host.hasFlag (effFlagsCanReplacing) ? " replacing" : "");
    }

    // The saved state goes in before the --set values, so these override what the state contains.
    // The parameter list comes after both and shows the result.
    if (! o.loadChunk.empty())
    {
        std::ifstream in (o.loadChunk, std::ios::binary);

        if (! in)
            fail ("cannot read " + o.loadChunk);

        host.setChunk (std::vector<char> ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>()));
    }

    for (const auto& s : o.settings)
        host.setParameter (resolveParameter (host, s.parameter), s.value);

    if (o.listParams)
        for (int i = 0; i < host.numParameters(); ++i)
            std::printf ("%2d  %-22s %-22s %-10s %g\n", i, host.parameterName (i).c_str(),
                         host.parameterLabel (i).c_str(), host.parameterDisplay (i).c_str(),
                         (double) host.getParameter (i));

    // At 44100 Hz and 120 bpm a quarter note is 44100 * 60 / 120 = 22050 samples, and the default
    // four bars are 4 * 4 * 22050 = 352800.
    const double samplesPerBeat = o.rate * 60.0 / o.tempo;
    const auto total = (std::int64_t) std::llround (o.bars * 4.0 * samplesPerBeat);

    if (total > 0 && ! o.quiet)
        std::printf ("playing %g bars at %g bpm, %g Hz, blocks of %d\n", o.bars, o.tempo, o.rate, o.block);

    if (o.editor)
    {
        // The audio runs on a thread of its own at the pace of the wall clock, while this
        // thread serves the window, as in a real host.
        openEditor (host, window);

        // Written by the audio thread and polled by this one, hence atomic. It starts as true so
        // that the loop below cannot end before the audio thread has run.
        std::atomic<bool> playing { true };
        std::thread audio ([&]
        {
            playBlocks (host, o, total, samplesPerBeat);
            playing = false;
        });

        runInput (host, window, o.input);
        // Matters only when nothing is played: without input steps the window then stays for 10
        // seconds, with steps it closes as soon as they are done.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (o.input.empty() ? 10 : 0);

        // While music plays, the window is served until the last block is done, even if the input
        // steps ended earlier.
        while (playing || (total == 0 && std::chrono::steady_clock::now() < end))
            serveEditor (host, window);

        // The audio thread has to be finished before the editor is closed and the results are
        // read, so that no block is processed meanwhile.
        audio.join();

        if (! o.keepEditorOpen)
            host.closeEditor();
    }
    else
    {
        playBlocks (host, o, total, samplesPerBeat);
    }

    if (! o.quiet && total > 0)
    {
        if (o.events)
        {
            std::printf ("%10s  %6s  %s\n", "sample", "beat", "bytes");

            // Sample positions count from the start of playback, so the start beat is added back:
            // sample 22050 with --start 4 and 22050 samples per beat prints as beat 5.000.
            for (const auto& e : host.receivedEvents())
                std::printf ("%10lld  %6.3f  %02x %02x %02x\n", (long long) e.samplePosition,
                             o.start + (double) e.samplePosition / samplesPerBeat, e.data[0], e.data[1], e.data[2]);
        }
        else
        {
            const auto notes = host.receivedNotes();
            std::printf ("%10s  %6s  %4s  %-4s  %3s  %7s  %s\n", "sample", "beat", "note", "name", "vel", "length", "ch");

            // A length of -1 marks a note whose note-off did not arrive before playback ended.
            for (const auto& n : notes)
                std::printf ("%10lld  %6.3f  %4d  %-4s  %3d  %7lld  %d\n", (long long) n.samplePosition,
                             o.start + (double) n.samplePosition / samplesPerBeat, n.note, noteName (n.note).c_str(),
                             n.velocity, (long long) n.length, n.channel);

            std::printf ("%zu notes\n", notes.size());
        }
    }

    // The state has to be fetched while the plug-in is still loaded, so this comes before the
    // close below.
    if (! o.saveChunk.empty())
    {
        const auto chunk = host.getChunk();
        std::ofstream out (o.saveChunk, std::ios::binary);
        out.write (chunk.data(), (std::streamsize) chunk.size());

        // A file that could not be opened leaves the stream in a failed state, in which write does
        // nothing, so this test reports that case as well.
        if (! out)
            fail ("cannot write " + o.saveChunk);
    }

    // The plug-in is closed explicitly here, while its parent window still exists. Left to the
    // destructors, the window would go first, as it is declared after the host.
    if (o.keepEditorOpen)
        host.closeLeavingEditorOpen();
    else
        host.close();

    return 0;
}

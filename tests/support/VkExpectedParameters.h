#pragma once

// The parameter list a host must see, written out from the families of ids and names, for the
// tests to compare the plug-in against.

#include <string>
#include <vector>

namespace vktest
{
    struct ExpectedParameter
    {
        std::string id, name;
        float end;            // the range is 0..end
        float defaultPlain;
        bool stepped = true;  // whole steps; false for a continuous range
    };

    inline std::vector<ExpectedParameter> expectedParameters()
    {
        std::vector<ExpectedParameter> e;
        auto family = [&] (const std::string& id, const std::string& name, int from, int to, float end, float def,
                           bool stepped)
        {
            for (int k = from; k <= to; ++k)
                e.push_back ({ id + std::to_string (k), name + std::to_string (k), end, def, stepped });
        };
        constexpr bool continuous = false;

        e.push_back ({ "seqtype", "Seq Type", 4, 0 });
        family ("reza_pitch_step", "Reza Pitch", 0, 6, 12, 0, true);
        family ("reza_stepbehave", "Reza StepBehave", 1, 5, 1, 0.5f, continuous);
        family ("reza_step0behave", "Reza Step 0 Behave", 1, 7, 1, 0.5f, continuous);
        family ("reza_knobrange", "Reza KnobRange", 1, 5, 1, 0, continuous);
        e[22].defaultPlain = 1;   // the middle octave
        e.push_back ({ "reza_velorange1", "Reza VeloRange1", 1, 0, continuous });
        e.push_back ({ "reza_velorange2", "Reza VeloRange2", 1, 1, continuous });
        e.push_back ({ "reza_gaterange1", "Reza GateRange1", 1, 0, continuous });
        e.push_back ({ "reza_gaterange2", "Reza GateRange2", 1, 1, continuous });
        e.push_back ({ "reza_prob1", "Reza Prob", 1, 1, continuous });
        e.push_back ({ "pattern_snapshot", "Pattern Snapshot", 11, 0 });
        e.push_back ({ "chainer_onoff", "Chainer OnOff", 1, 0 });
        e.push_back ({ "chainer_size", "Chainer Size", 15, 3 });
        e.push_back ({ "chainer_speed", "Chainer Speed", 5, 2 });
        family ("chainer_step", "Chainer Step", 1, 16, 11, 0, true);
        e.push_back ({ "midiinput_input", "MidiInput OnOff", 1, 0 });
        e.push_back ({ "midi_mute", "Midi Mute", 1, 0 });
        e.push_back ({ "global_goct", "Global Oct", 5, 2 });
        e.push_back ({ "global_transp", "Transpose", 24, 12 });
        e.push_back ({ "global_swing", "Swing", 1, 0, continuous });
        e.push_back ({ "global_root", "Root Note", 12, 0 });
        e.push_back ({ "global_scale", "Note Scale", 23, 0 });
        e.push_back ({ "global_clock", "Global Clock", 17, 5 });
        return e;
    }

    /** The index of an id in the expected list, -1 when it is not there. */
    inline int expectedIndex (const std::string& id)
    {
        const auto e = expectedParameters();

        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].id == id)
                return (int) i;

        return -1;
    }
}

#pragma once

// Item ids of the editor's two pop-up menus. The preset menu numbers its presets from 1 (index
// in VkMainMenuHandler::presetFiles plus 1); the main menu's ids lie far above, so the two
// ranges never meet. 100000004 and 100000005 are in neither menu.
//
// presetsNotShown is the disabled last line of a preset menu too long to show whole ("… N more");
// it is never chosen.
namespace VkMenuItemIds
{
    constexpr int save = 100000001;
    constexpr int saveAs = 100000002;
    constexpr int initialise = 100000003;
    constexpr int setPresetFolder = 100000006;
    constexpr int openPresetFolder = 100000007;
    constexpr int visitWebSite = 100000008;
    constexpr int manualPage = 100000009;
    constexpr int bugReport = 100000010;
    constexpr int about = 100000013;
    constexpr int resetWindowSize = 100000014;
    constexpr int presetsNotShown = 100000015;
}

#pragma once

#include <string>
#include <vector>

namespace rue {

// One volume setting: a slider that drives a mixer parameter and is
// remembered under a preference key. The same key is read at every scene
// start to apply the volume before any menu opens.
struct VolumeContent {
    std::string Label;           // shown beside the slider ("Music")
    std::string Group;           // the mixer group it sets ("Music", "Effects")
    std::string MixerParameter;  // the mixer's volume parameter, decibels
    std::string PrefsKey;        // where the slider's value (0.0001 to 1) is kept
    float DefaultVolume = 0.5f;  // slider value while nothing is remembered
};

// A button of the settings menu that opens a web page.
struct LinkContent {
    std::string Label;
    std::string Url;  // an absolute https address
};

// The designer values of the menus, the settings and the start screen.
struct MenusContent {
    // Host name of the maker's web site (terms and policy pages live there).
    std::string SiteHost;
    std::vector<VolumeContent> Volumes;
    std::vector<LinkContent> Links;
    // Longest upgrade and manager lists shown at once.
    int MaxShownBonuses = 20;
    int MaxShownManagers = 20;
};

}  // namespace rue

/*
 * Defines the game's audio clips as shared constants, each a name paired with a float.
 */
#include "content/Clips.h"

namespace dl::clips {

// A const at namespace scope stays private to its source file unless an earlier declaration marks
// it extern, so a clip added here also needs an extern declaration in content/Clips.h before other
// code can refer to it.
const AudioClip kRunTrack{"run_track", 96.0f};
const AudioClip kHeartbeat{"heartbeat", 8.0f};
const AudioClip kFatalHit{"fatal_hit", 1.6f};
const AudioClip kHit{"hit", 0.7f};
const AudioClip kEndTrack{"end_track", 42.0f};
const AudioClip kUnusedSting{"sting", 1.2f};
const AudioClip kDoorCreak{"door_creak", 1.1f};
const AudioClip kDoorLock{"door_lock", 0.4f};
const AudioClip kMonstersOut{"monsters_out", 1.4f};
const AudioClip kLaneClear{"lane_clear", 0.5f};
const AudioClip kCobraRattle{"cobra_rattle", 2.4f};
const AudioClip kCobraStrike{"cobra_strike", 0.8f};
const AudioClip kSlenderStatic{"slender_static", 6.0f};
const AudioClip kSharkSplash{"shark_splash", 1.0f};
const AudioClip kSpiderSkitter{"spider_skitter", 1.5f};
const AudioClip kSpiderHiss{"spider_hiss", 0.9f};
const AudioClip kSirenCall{"siren_call", 5.0f};
const AudioClip kSirenReveal{"siren_reveal", 2.5f};
const AudioClip kMumFlash{"mum_flash", 1.2f};
const AudioClip kMumScream{"mum_scream", 2.0f};
const AudioClip kClownWalk{"clown_walk", 4.0f};
const AudioClip kClownLaugh{"clown_laugh", 1.8f};
const AudioClip kClownScream{"clown_scream", 2.2f};
const AudioClip kRunStart{"run_start", 1.3f};
const AudioClip kClick{"click", 0.15f};
const AudioClip kPackOpen{"pack_open", 1.8f};
const AudioClip kPageTurn{"page_turn", 0.4f};
const AudioClip kMenuTheme{"menu_theme", 64.0f};

}  // namespace dl::clips

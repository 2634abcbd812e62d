#pragma once
// Which medal a lost run's result awards, from its score, the best before it and the medals held.
namespace dl {

enum class Medal { None, Bronze, Silver, Gold };

struct MedalsHeld {
    int bronze = 0, silver = 0, gold = 0;
};

// The best medal whose bar the run clears; a first run that clears none still gets a bronze. A medal
// asks for a good best or a clear gain on it, and for a score whose square root is above the count
// of that medal held, so each one held makes the next of its kind harder.
Medal AwardFor(int score, int best, MedalsHeld held, bool firstRun);

// What a medal adds to its count: bronze 1, silver 2, gold 3; none 0.
int MedalWorth(Medal m);

}  // namespace dl

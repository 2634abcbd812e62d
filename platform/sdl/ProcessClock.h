#pragma once
// Time since the process began, as the system counts it: loading the program and its libraries
// counts too, which no clock started from main() could see.
namespace dl::sdl {

class ProcessClock {
public:
    // Milliseconds since the process started, to the system's tick (10 ms on most machines); negative
    // when the system does not tell.
    static double SinceStartMs();
};

}  // namespace dl::sdl

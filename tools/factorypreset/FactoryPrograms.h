#pragma once
// The voicings of the six built-in stored programs: each program's built-in
// name and a gentle EQ curve over the bands each output shows.

// Makes the live program stored program n (1..6) as it leaves the factory;
// false for any other number.
bool ApplyFactoryProgram(int program);

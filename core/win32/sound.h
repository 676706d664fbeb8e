// The system's sounds for both editions.
#pragma once

// Plays the system sound of a kind (1 information, 2 exclamation, 3 error, 4 question); other
// kinds are silent.
void Win32Beep(int sound);

#pragma once

namespace tesk {

// What the desktop shows of the program: its name on the task bar, its icon, its desktop id.
void setUpApplication();

} // namespace tesk

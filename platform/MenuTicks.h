#pragma once

class QMenu;

namespace tesk {

// A menu whose ticked items show their mark and whose unticked ones show nothing, where the
// style would draw an empty box; the texts stay where the style puts them.
void showTicksOnly(QMenu& menu);

} // namespace tesk

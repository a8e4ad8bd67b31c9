#pragma once

class TMain;
struct WebLimits;

// Plugs in the office view (web/): the snapshot of the screen published after every status
// answer and every reading of the totals (the hook readingShown), and the server started, moved
// or stopped with the settings webport, webbind and webtoken each time they are applied.
void wireWeb(TMain& window);
// The office view serves within these limits from now on, a running server starting again with
// them: a benchmark's load admits more clients than an installation's cap.
void setWebLimits(TMain& window, const WebLimits& limits);

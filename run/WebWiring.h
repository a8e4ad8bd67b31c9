#pragma once

class TMain;

// Plugs in the office view (web/): the snapshot of the screen published after every status
// answer and every reading of the totals (the hook readingShown), and the server started, moved
// or stopped with the settings webport, webbind and webtoken each time they are applied.
void wireWeb(TMain& window);

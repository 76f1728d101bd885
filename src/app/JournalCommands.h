// The automation commands that replay what an input journal wrote down, and
// the recording of the runner's own inputs into the session's journal.
//
//   AddJournalCommands(runner, session);   // screen, stick, clock, answer
//   RecordCommand(session, cmd);           // after a command succeeded
//
//   screen W H                          the screen is W × H pixels (touches are its pixels)
//   stick X Y                           the controller's left stick, each axis -1..1 (y up)
//   clock MS                            the game's next wall-clock reading is MS
//   answer config|region STATUS TEXT    respond, with TEXT quoted ("...", \n \" \\ \xHH)
#pragma once

class AutomationRunner;
class GameSession;
struct ScriptCommand;

void AddJournalCommands(AutomationRunner& runner, GameSession& session);
// Click, dispatch and teleport go into the journal as they were given; touches,
// callbacks, answers and frames are recorded where they reach the game.
void RecordCommand(GameSession& session, const ScriptCommand& cmd);

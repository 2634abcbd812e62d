#include "meta/MenuScript.h"

namespace dl {

void MenuScript::Start() {}
void MenuScript::OnApplicationPause(bool) {}
void MenuScript::OnApplicationQuit() {}
void MenuScript::StartGame() {}
void MenuScript::MainMenu() {}
void MenuScript::RestartGame(World&) {}
void MenuScript::ExitGame() {}
void MenuScript::Refresh() {}
Routine MenuScript::LoadAsynchronously(int) { co_return; }

}  // namespace dl

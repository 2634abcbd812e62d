# The folders of the code and what each may include, lowest first. A folder includes only itself
# and the folders listed for it; docs/architecture.md explains the order. The build links the
# folder libraries along the same lines, and tests/IncludeLayers.cmake checks every include.
# Below the run and its tasks, track/ holds what both reach: the lanes, the task contract, the
# runner's seam and the pool; so tasks, effects and monsters never see the whole runner.
set(DL_LAYERS
  "engine:"
  "codec:engine"
  "track:engine"
  "meta:engine codec track"
  "tasks:engine codec track meta"
  "effects:engine codec track meta tasks"
  "run:engine codec track meta tasks effects"
  "monsters:engine codec track meta tasks effects"
  "services:engine codec track meta tasks effects run monsters"
  "content:engine codec track meta tasks effects run monsters services"
  "platform:engine"
  "app:engine codec track meta tasks effects run monsters services content platform"
)

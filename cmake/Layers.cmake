# The folders of the code and what each may include, lowest first. A folder includes only itself
# and the folders listed for it; docs/architecture.md explains the order. The build links the
# folder libraries along the same lines, and tests/IncludeLayers.cmake checks every include.
# The monsters sit low, beside the props, so that the save, the shop and the run all read the one
# table of kinds; corridor/ holds what the run, its tasks and the monsters all stand on.
set(DL_LAYERS
  "engine:"
  "codec:engine"
  "art:engine"
  "sound:engine"
  "corridor:engine"
  "monsters:engine art sound corridor"
  "props:engine art sound corridor"
  "meta:engine codec art sound corridor monsters"
  "tasks:engine codec art sound corridor monsters meta"
  "effects:engine codec art sound corridor monsters meta tasks"
  "run:engine codec art sound corridor monsters props meta tasks effects"
  "services:engine codec art sound corridor monsters props meta tasks effects run"
  "content:engine codec art sound corridor monsters props meta tasks effects run services"
  "platform:engine"
  "app:engine codec art sound corridor monsters props meta tasks effects run services content platform"
)

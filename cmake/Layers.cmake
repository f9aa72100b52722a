# The folders of the game, which sit between the engine and the scenes. The game's library, its test
# program and the include check all take them from here.
set(OKANDRA_GAME_FOLDERS Base data analytics ads city screens startup)

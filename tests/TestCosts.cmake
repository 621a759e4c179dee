# CTest starts the costliest entries first. A build folder that has run its tests orders them by the times it
# measured; a fresh one (as CI's is) goes by these: seconds under the sanitizers, measured on a warm run of the whole
# suite. Without them the longest entries may start last and end the run minutes late.

# The game layer's unit tests, in one process or split among its shards.
# The tools' and the development server's suites set theirs in their own folders, where CTest sees their entries.
if(TEST GameLogic OR TEST GameLogic.shard0)
  lumo_sharded_cost(GameLogic "${LUMO_TEST_SHARDS_GameLogic}" 320)
endif()
if(TEST GameLogic.boot)
  set_tests_properties(GameLogic.boot PROPERTIES COST 32)
endif()

# Game tests are discovered when CTest runs, so their costs are set by a script that it includes after them. Each
# boots the client and its server, which costs more than most unit entries; these few play for minutes.
set(lumo_game_test_costs
    BothChaptersClearedMakeTheFeatClaimableTheSkillRowsOpenAndTheSectOpen=170
    RandomTapsAndDragsOverABattleThrowNothing=167
    TheFirstStagesSwordIsWornAndLevelledAndTheNextBattleHitsHarder=132
    AClientWhoseFramesLastLongerThanItsClockCountsStaysConnected=130
    RandomTapsAndDragsOverTheHomeScreensThrowNothing=115
    ANewPlayerWalksFromRoleCreationThroughTheFirstStageToTheSecond=108
    ContentBuiltAsTheReadmeSaysWinsTheFirstStageAndEntersTheSecond=101
    WindowsOpenedAgainAfterALongSessionShowTheirPicturesAsBefore=100
    TheFirstWinShowsItsLevelUpOnceThenOpensTheRolePageWithItsPopupAndTheSkillBook=82
    TheDisconnectPromptReconnectsTheSamePlayerOrReturnsToTheLoginScreen=72
    AStageWithoutItsBattleDataDoesNotStartAndSaysWhichFile=48
    RandomTapsAndDragsOverTheLoginScreensThrowNothing=32
    TheGrottoStartsDigsToItsBossThroughABombAndFightsItWithTheSkillWindowAsPause=27)
if(TARGET lumo-test-gamelogic AND TARGET lumo_devserver)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/game-test-costs.cmake")
  file(WRITE ${script} "foreach(test IN LISTS lumo_game_tests)\n  set_tests_properties(\${test} PROPERTIES COST 15)\nendforeach()\n")
  foreach(entry IN LISTS lumo_game_test_costs)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 seconds)
    file(APPEND ${script} "list(FIND lumo_game_tests game.GameTest.${name} found)\nif(found GREATER -1)\n"
                          "  set_tests_properties(game.GameTest.${name} PROPERTIES COST ${seconds})\nendif()\n")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endif()

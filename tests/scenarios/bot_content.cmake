# The content check driven by the built-in player, from a fresh data folder with
# no native layer (videos grant at once): three stars on each of the first three
# maps within 60 game minutes per map. The ten-map campaign and the reach check
# of all thirty maps run outside CI (scripts/bot-campaign.sh).
add_test(NAME scenario.bot.first_three_maps
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/bot_check.py
                 ${HAYFIELD_RUN} --maps 3 --max-minutes 60 --seed 1)
set_tests_properties(scenario.bot.first_three_maps PROPERTIES TIMEOUT 600)

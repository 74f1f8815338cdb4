-- Hot-fix patch 1.0.1: the player picks cash up from a little farther away.
-- Each hook gets the rule's arguments followed by what the built-in rule answers, and
-- returns the number the game uses instead.
return {
    ["GameConfig.GetPlayerCashPileRadius"] = function(addition, builtIn)
        return builtIn * 1.5
    end,
}

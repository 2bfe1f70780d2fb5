/*
 * Both functions write the log line first and then fill the panel; the topic reaches only the
 * panel, the prefix only the log.
 */
#include "combat/CombatMessages.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"

void PostPlayerMessage(const std::string& topic, const std::string& text, const std::string& logPrefix)
{
    LogPlayerLine(logPrefix + text);
    CombatScreens().ShowPlayerMessage(topic, text);
}

void PostEnemyMessage(const std::string& topic, const std::string& text, const std::string& logPrefix)
{
    LogEnemyLine(logPrefix + text);
    CombatScreens().ShowEnemyMessage(topic, text);
}

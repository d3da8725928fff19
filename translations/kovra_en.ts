<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BestScoreNameDialog</name>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Your score is %1 point!</numerusform>
            <numerusform>Your score is %1 points!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>At best %n card can be left</numerusform>
            <numerusform>At best %n cards can be left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Back up %n move to reach a winnable position</numerusform>
            <numerusform>Back up %n moves to reach a winnable position</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n won</numerusform>
            <numerusform>%n won</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n lost</numerusform>
            <numerusform>%n lost</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfWindow</name>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Stock: %n card</numerusform>
            <numerusform>Stock: %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Game Over - %n card left</numerusform>
            <numerusform>Game Over - %n cards left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>No winnable deal found; at best %n card can be left</numerusform>
            <numerusform>No winnable deal found; at best %n cards can be left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>This card is worth %1 point to you.</numerusform>
            <numerusform>This card is worth %1 points to you.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveScoreSheet</name>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Your score is %1 point!</numerusform>
            <numerusform>Your score is %1 points!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Bid: %n point</numerusform>
            <numerusform>Bid: %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Score: %1 point</numerusform>
            <numerusform>Score: %1 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>A drawn round: no twelve in %n turn.</numerusform>
            <numerusform>A drawn round: no twelve in %n turns.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>A drawn round: every twelve needs a card you have kept %n turn.</numerusform>
            <numerusform>A drawn round: every twelve needs a card you have kept %n turns.</numerusform>
        </translation>
    </message>
</context>
</TS>

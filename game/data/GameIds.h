#pragma once

/// The game ids that code singles out. docs/games.md lists every game.
namespace nivaro::games {

// Ranges.
inline constexpr int lastMix = 100;
inline constexpr int firstVip = 20000;
inline constexpr int firstChristmas = 500000;
inline constexpr int firstNewYear = 600000;
inline constexpr int firstHalloween = 400002017;

// Rows of the mode table.
inline constexpr int race = 10001;
inline constexpr int pillarFlight = 10002;
inline constexpr int arcade = 10003;
inline constexpr int zen = 10004;
inline constexpr int speedWaves = 10005;
inline constexpr int lightning = 10007;
inline constexpr int frozenTiles = 10010;
inline constexpr int jumpingRunners = 10012;
inline constexpr int laneCounts = 10013;
inline constexpr int heartbeat = 10015;
inline constexpr int twoPlayerRace = 10016;
inline constexpr int colourfulRace = 10028;
inline constexpr int eightLanes = 10033;
inline constexpr int stoneRace = 10035;
inline constexpr int game2048 = 10047;
inline constexpr int flashbang = 10057;
inline constexpr int circlingBall = 10061;
inline constexpr int barrierShift = 10063;
inline constexpr int lockLevels = 10069;
inline constexpr int stairs = 10076;
inline constexpr int neonTiles = 10086;

// VIP games.
inline constexpr int blockPuzzle = 20001;
inline constexpr int vipSnake = 20002;
inline constexpr int blockCatch = 20003;
inline constexpr int fallingBlocks = 20004;
inline constexpr int mergePuzzle = 20005;
inline constexpr int flowPuzzle = 20006;
inline constexpr int monsterConnect = 20007;

// Featured games, which have no row.
inline constexpr int towerStacking = 97900;
inline constexpr int colourCrossing = 97950;
inline constexpr int colourSpinner = 97953;
inline constexpr int spinnerJuggling = 97955;
inline constexpr int voiceRunner = 97960;
/// No longer offered; it may linger among a player's favourites.
inline constexpr int retiredFeature = 97980;
/// Not a game: the tile that opens the VIP screen.
inline constexpr int vipEntry = 97987;
inline constexpr int classicSong = 97988;

} // namespace nivaro::games

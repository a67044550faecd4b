{
  "format": "halcyra-save",
  "version": 1,
  "planetData": {
    "structureLevels": [
      12,
      3,
      0,
      0,
      0,
      0,
      0,
      0
    ],
    "planetLevel": 0
  },
  "otherData": {
    "currentLevel": 7,
    "money": {
      "power": 0,
      "val": 1144.95361328125
    },
    "citizens": {
      "power": 0,
      "val": 0.0
    },
    "citizensAwait": {
      "power": 0,
      "val": 53.22106170654297
    },
    "damagePerTick": {
      "power": 0,
      "val": 1.3416683673858643
    },
    "lastPlayed": "2026-12-26T09:00:30Z",
    "formerUpgradeStatuses": [],
    "arkUpgradeStatuses": [],
    "fleetUpgrades": 0,
    "repairUpgrades": 0,
    "shipUpgradeLevels": [
      0,
      0,
      0,
      0
    ],
    "soundVolumes": [
      1.0,
      0.5,
      0.5,
      0.6499999761581421,
      0.15000000596046448
    ],
    "reactorLevels": [
      0,
      0,
      0
    ],
    "reactorSlider": 0,
    "powerupQuants": [],
    "lastHealth": {
      "power": 0,
      "val": 745.2000122070313
    },
    "readSpeechNames": [
      "Oth01 Structures"
    ],
    "progressInts": [],
    "tipsActive": true,
    "postActive": true,
    "lastStoryPlayed": false,
    "qualityIndex": 0,
    "currentBossLevel": 0,
    "currentPlayState": 0,
    "controlScheme": 2,
    "version": "",
    "lastStoryIndex": 0,
    "precentDamMult": 0.4000000059604645
  },
  "camShakeAcive": true,
  "antiAliasActive": true,
  "fpsActive": false,
  "qualityLevel": 3,
  "screenLevel": 3,
  "resLevel": 1,
  "enableShipMarker": true,
  "trackStates": [
    true,
    true,
    true,
    true
  ],
  "AutoFire": true,
  "HoldNextLevel": false,
  "highscore": 1475
}
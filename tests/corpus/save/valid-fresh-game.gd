{
  "format": "halcyra-save",
  "version": 1,
  "planetData": {
    "structureLevels": [
      0,
      0,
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
    "currentLevel": 0,
    "money": {
      "power": 0,
      "val": 0.0
    },
    "citizens": {
      "power": 0,
      "val": 0.0
    },
    "citizensAwait": {
      "power": 0,
      "val": 0.0
    },
    "damagePerTick": {
      "power": 0,
      "val": 0.0
    },
    "lastPlayed": "2026-12-26T09:03:02Z",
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
      "power": 4,
      "val": 1000000.0
    },
    "readSpeechNames": [],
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
    "precentDamMult": 1.350000023841858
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
  "AutoFire": false,
  "HoldNextLevel": true,
  "highscore": 0
}
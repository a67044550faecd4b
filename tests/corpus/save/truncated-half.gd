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
      0.15000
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
      "val": 1144
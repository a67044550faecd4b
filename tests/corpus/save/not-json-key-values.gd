format=halcyra-save
version=1
currentLevel=7

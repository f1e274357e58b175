i "glass"  0   .14 -13 2100     ; the mirror meets its frame
i "metal"  .12 .08 -11 1500     ; the clip shuts
i "squeak" .28 .2  -24 1300 1700 ; the frame tilts
i "chime"  .5  .9  -17 93       ; and the light finds something

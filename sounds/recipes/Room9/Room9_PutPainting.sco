i "slide" 0   .32 -16 300 220 140 ; the frame slides onto the bed
i "wood"  .32 .16 -9  210         ; drops in
i "drum"  .32 .25 -19 150         ; the canvas booms
i "metal" .5  .07 -17 1700        ; the corners hold it
i "metal" .58 .07 -18 1900

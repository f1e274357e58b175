i "slide"  0   .75 -13 240 150 300 ; wheels on the rail
i "squeak" .15 .25 -27 1300 1600
i "metal"  .74 .2  -14 760         ; the end stop
i "wood"   .8  .14 -14 190         ; the frame bumps the wall

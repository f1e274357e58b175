i "scrape" 0   .2  -20 2200 1500 ; the wire leaves its nail
i "swish"  .15 .4  -17 700 300   ; the frame slides down the wall
i "thud"   .56 .22 -9  110       ; onto the sofa
i "wood"   .68 .12 -14 230       ; and leans back

# Writes a seed for fuzz_model whose sections answer every request of the harness with the
# right document: it runs the harness with FUZZ_TRACE=1 until the list of requests settles.
#   python3 fuzz/make-model-seed.py fuzz/corpus/fuzz_model/full_road [locations.xml]
# (from the top of the worktree, after building build-fuzz)
import re,subprocess,sys
def rd(p):
    t=open(p).read()
    t=re.sub(r'^<\?xml[^>]*\?>\s*','',t)
    return t.replace('@HOST@','https://api.example.com').replace('@SYSTEM@','1001').replace('@LOCATION@','1').replace('@USER@','demo').replace('@POSTAL@','30301').replace('@LOCATION_NAME@','Home').replace('@CITY@','City').replace('@STATE@','GA')
demo='resources/demo/'
small_sys=open('fuzz/corpus/fuzz_system/system_two_zones.xml').read()
locations=open(sys.argv[2]).read() if len(sys.argv)>2 else rd(demo+'locations.xml')
def route(method,url):
    p=url.split('127.0.0.1:9',1)[1]
    if method=='POST' and p.endswith('/authenticated'): return '<authenticated><accessToken>demoaccesstoken1</accessToken></authenticated>'
    if method=='POST' and 'dealers' in p: return rd(demo+'dealer.xml')
    if method=='POST': return 'HTTP 200\nETag: "e2"\nDate: Sun, 06 Nov 1994 08:49:37 GMT\n\n'
    if method=='DELETE': return ''
    if p.endswith('/locations'): return locations
    if re.search(r'/locations/[^/]+$',p): return rd('tools/fakecloud/scenarios/location.xml')
    for k,f in [('sensor/status','sensor_status.xml'),('status/sensor','sensor_status.xml'),('config/sensor','sensor_config.xml'),('profile/sensor','sensor_profile.xml'),('idu_status','idu_status.xml'),('odu_status','odu_status.xml'),('/status','status.xml'),('/energy','energy.xml'),('utility_events','utility_events.xml'),('/weather/','weather.xml')]:
        if k in p: return rd(demo+f)
    if re.search(r'/systems/[^/]+$',p): return 'HTTP 200\nETag: "e1"\n\n'+small_sys
    if re.search(r'/users/[^/]+$',p): return '<user/>'
    return 'HTTP 404\n\n'
seed=''
for it in range(15):
    open('/tmp/seed','w').write(seed)
    out=subprocess.run(['build-fuzz/fuzz/fuzz_model','-runs=1','/tmp/seed'],env={'FUZZ_TRACE':'1'},capture_output=True,text=True).stderr
    reqs=[l.split(' ',1) for l in out.split('\n') if re.match(r'^(GET|POST|DELETE) ',l)]
    reqs=reqs[:len(reqs)//2] if len(reqs)%2==0 and reqs[:len(reqs)//2]==reqs[len(reqs)//2:] else reqs
    new='\n=====\n'.join(route(m,u) for m,u in reqs)
    if new==seed: break
    seed=new
open(sys.argv[1],'w').write(seed)
print(len(reqs),'requests')
for m,u in reqs: print(m,u)
